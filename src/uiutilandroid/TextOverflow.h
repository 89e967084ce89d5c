#pragma once

// How a text that does not fit its lines ends: cut off, with an ellipsis, or drawn past its box.
enum class TextOverflow { Clip, Ellipsis, Visible };
