#pragma once

#include <QString>

class MyTextSpan;
struct MyTextSegment;

// A formatted text as one readable line, so tests state whole results: segments in brackets, each
// its text (line feeds as "\n", tabs as "\t"), then after "|" its set style in the order
// b i u s colour bg size family link tap; "^" marks raised, "_" lowered boxes, "img:" pictures.
QString describeSegment(const MyTextSegment &segment);
QString describeSpan(const MyTextSpan &span);
