#pragma once

enum class ItemStateEnum { Idle, Dragging, DragOver, MergePreview, Clicked, Pressed, Returning };

/// How a returning item travels: a new drop comes in an arc.
enum class ItemExtraEnum { None, NewDrop };
