#pragma once

/// What an information panel explains.
enum class InfoMenuEnum { None, MagicBook, DeletingMergeItem };
