#pragma once

#include <QPainter>

namespace korvane {

// The small pictures that toolbar icons and map cursors share, drawn into a 20 x 20 unit
// square that the caller scales and moves with the painter.

// The near-black of every outline, also of the toolbar's own pictures.
inline const QColor kPictogramOutline(20, 20, 20);

enum class MagnifierSign { Plus, Minus, Area };
// A magnifying glass whose lens shows a plus, a minus or a dashed rectangle.
void DrawMagnifier(QPainter& painter, MagnifierSign sign);
// A pencil whose tip lies at (1, 19).
void DrawPencil(QPainter& painter);
// A thin cross through the pixel (10, 10) with a gap around it, as for aiming at a point.
void DrawAimCross(QPainter& painter);
// A small printer.
void DrawPrinter(QPainter& painter);
// Two points joined by a measured line above a scale with ticks.
void DrawDividers(QPainter& painter);

} // namespace korvane
