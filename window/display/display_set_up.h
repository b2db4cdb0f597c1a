#pragma once

// How the calculator's display looks, set in one place for the window and the tests alike.
namespace zirkulon {

class LongTextBox;

// Gives the display its design font, 18 points of the system's sans-serif face, and aligns its
// text to the right, as a calculator's display is.
void SetUpDisplay(LongTextBox* display);

}  // namespace zirkulon
