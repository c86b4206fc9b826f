#pragma once
// The mouse wheel changes a field's value only while that field has the focus:
// over any other field it scrolls the pane as it would over a label, so a
// person scrolling the settings never changes one by passing over it.
class QWidget;

// For every spin box and choice inside `root` as it is now.
void KeepWheelForFocusedFields(QWidget* root);
