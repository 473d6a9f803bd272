// The two buttons with a colour of their own: their face painted flat in the palette's
// button colour, inside the style's own frame and focus indication.
#pragma once

class QPushButton;

// From now on `button` paints its face in its palette's Button colour, whatever the state.
void PaintFaceFlat(QPushButton* button);
