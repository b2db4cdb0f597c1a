#pragma once

// Lets screen readers read and edit a LongTextBox as they do a text box: its name, its whole
// text, the caret and the selection, through Qt's accessible text and editable-text interfaces.
namespace zirkulon {

// Registers the accessible interface of LongTextBox with Qt; once is enough, more do no harm.
void InstallLongTextBoxAccessibility();

}  // namespace zirkulon
