#pragma once

/// The stages of holding a finger on an item.
enum class MergeTouchPressEnum { None, start, fail, finish };
