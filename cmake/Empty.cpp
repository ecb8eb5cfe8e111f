// A source file for targets that need one and have none of their own.
