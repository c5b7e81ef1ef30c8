#pragma once

class TForm1;

// Writes the six defaults into the boxes (only a changed text runs its change
// rule), shows the window centred on the screen and puts the focus into u_led
// with its text selected. No recalculation runs.
void StartUp(TForm1& form);
