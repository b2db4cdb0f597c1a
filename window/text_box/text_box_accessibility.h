#pragma once

class QAccessibleInterface;
class QWidget;

// Lets screen readers read and edit a LongTextBox as they do a text box: its name, its whole
// text, the caret and the selection, through Qt's accessible text and editable-text interfaces,
// and tells them of each change.
namespace zirkulon {

class LongTextBox;
struct TextChange;

// The box's accessible interface, for the program's accessible factory.
QAccessibleInterface* CreateTextBoxAccessible(LongTextBox* box);

// Tells screen readers, when one listens, what a change did to the box's text, selection and
// cursor: the stretch of the text it replaced, not the whole text.
void TellScreenReaders(QWidget* box, const TextChange& change);

}  // namespace zirkulon
