#pragma once
// Where a dialog comes up when it is first shown.
class wxDialog;

namespace gui {

// Centres dialog over its parent once more and creates its window there. A dialog that grows while
// it is filled, before it is first shown, is otherwise mapped where its window was created, at the
// screen's top-left, and a window manager that keeps the position a program asks for leaves it
// there over the menu.
void PlaceGrownDialog(wxDialog* dialog);

}  // namespace gui
