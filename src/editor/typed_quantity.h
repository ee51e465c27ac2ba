#pragma once
// How the editor reads a typed quantity and compares it with the line's: in single precision,
// the precision of the editor's lines.
#include <QString>

namespace editor {

// Parse_Quantity of the text, rounded to single precision. A number too large for single
// precision reads as 0, like any other text that gives no usable amount.
double typed_quantity(const QString& text);

// Whether the two amounts are the same number once rounded to single precision.
bool same_in_single_precision(double a, double b);

} // namespace editor
