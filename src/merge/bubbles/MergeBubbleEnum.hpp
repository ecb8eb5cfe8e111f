#pragma once

/// Where a storage bubble's items came from. Each kind gathers in a bubble of its own.
enum class MergeBubbleEnum { Storage, Balloon };
