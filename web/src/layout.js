// The window's layout: every control with its place, size, text, font,
// colours and tool tip. Places and sizes are the window's pixels at 96 dpi;
// the page scales them all together (page.css). Boxes and result fields are
// named by the core's field names; their texts come from the core.

// The window's named colours, with the light scheme's system colours.
export const kColors = {
  clBtnFace: '#efefef',
  clInfoBk: '#ffffdc',
  clWindowText: '#000000',
  clBlue: '#0000ff',
  clRed: '#ff0000',
  clLime: '#00ff00',
  clYellow: '#ffff00',
  clAqua: '#00ffff',
  clFuchsia: '#ff00ff',
};

const text13 = { size: 13 };

function caption(name, x, y, w, text) {
  return { name, kind: 'label', place: [x, y, w, 16], text, font: text13 };
}

function box(field, x, y, w, tip) {
  return { name: field, kind: 'box', place: [x, y, w, 24], font: text13, tip, field };
}

function output(field, x, y, w, background, tip) {
  return { name: field, kind: 'output', place: [x, y, w, 16], font: text13, background, tip, field };
}

// Rows run from the heading down to the End button; the boxes stand in
// their tab order, u_f after Lin.
export const kControls = [
  { name: 'Label1', kind: 'heading', place: [16, 8, 272, 37], text: 'MIC3201 Korvane',
    font: { family: 'rounded', size: 32, bold: true }, color: 'clBlue' },
  { name: 'Label7', kind: 'label', place: [16, 63, 216, 17], text: 'Minimized MIC3201 circuit shown', font: { size: 15 } },
  { name: 'Label4', kind: 'label', place: [16, 79, 180, 17], text: 'Ideal components assumed', font: { size: 15 } },
  { name: 'Label31', kind: 'label', place: [340, 79, 144, 18], text: 'No liability assumed!', font: { size: 15, bold: true } },
  { name: 'StaticText3', kind: 'static', place: [355, 16, 76, 18], text: 'MIC3201 Korvane', font: { size: 11 } },
  { name: 'StaticText1', kind: 'static', place: [451, 16, 37, 19], text: `© ${new Date().getFullYear()}`, font: { size: 12 } },
  { name: 'StaticText4', kind: 'static', place: [384, 32, 100, 18], text: 'V1.01 - 11APR2010', font: { size: 11 } },
  { name: 'Label42', kind: 'label', place: [265, 50, 219, 24], text: 'korvane.example',
    font: { family: 'rounded', size: 21, bold: true, italic: true }, color: 'clRed', tip: 'https://korvane.example/' },

  { name: 'Image1', kind: 'picture', place: [35, 104, 438, 401] },

  box('u_led', 312, 150, 41, 'total LED voltage - sum of all LED voltage drops!'),
  box('i_led', 272, 215, 41, 'wanted average LED current'),
  box('r_sense', 122, 214, 55, 'selected current sense resistor value - use a low inductance version!'),
  box('u_in', 70, 140, 41, 'supply voltage of MIC3201 LED driver'),
  box('Lin', 370, 199, 53, 'selected inductance (larger L results in lower switching frequency)'),
  box('u_f', 408, 141, 33, 'diode voltage drop (0.01V to 2V) - fast recovery diode required'),
  { ...caption('Label10', 38, 143, 30, 'V_in:'), labels: 'u_in' },
  caption('Label8', 114, 144, 9, 'V'),
  { ...caption('Label16', 240, 153, 69, 'V_led_total:'), labels: 'u_led' },
  caption('Label13', 355, 154, 9, 'V'),
  { ...caption('Label17', 239, 218, 31, 'I_led:'), labels: 'i_led' },
  caption('Label18', 315, 219, 9, 'A'),
  { ...caption('Label11', 383, 144, 23, 'U_f:'), labels: 'u_f' },
  caption('Label12', 443, 144, 9, 'V'),
  { ...caption('Label21', 356, 202, 11, 'L:'), labels: 'Lin' },
  caption('Label22', 425, 202, 16, 'µH'),
  { ...caption('Label24', 123, 196, 55, 'R_sense:'), labels: 'r_sense' },
  caption('Label23', 178, 217, 28, 'Ohm'),
  caption('Label9', 50, 163, 59, '[6V...20V]'),

  output('r_sense_calc', 124, 257, 64, 'clYellow', 'calculated current sense resistor - use a similar value for R_sense!'),
  output('L_calc', 385, 223, 45, 'clYellow',
    '(minimum) inductance calculated from given parameters for 1 MHz switching frequency'),
  output('i_led_real', 272, 240, 45, 'clLime', 'actual average LED current'),
  output('i_sense_peak', 325, 258, 45, 'clAqua',
    'actual LED peak current (also in the inductor, the LX output and the free-wheeling diode)'),
  output('i_led_pp', 325, 274, 45, 'clAqua', 'actual LED ripple current (independent on L)'),
  output('f_mic3201', 385, 298, 48, 'clLime', 'switching frequency of MIC3201 (20kHz...1MHz)'),
  output('PWM_duty', 385, 316, 30, 'clLime', 'duty cycle of switching frequency (LX active)'),
  output('t_pwm', 385, 349, 36, 'clLime', 'cycle time of switching frequency'),
  output('T_a', 317, 452, 36, 'clLime', 'rise time during PWM dimming'),
  output('T_b', 380, 452, 36, 'clLime', 'fall time during PWM dimming'),
  caption('Label25', 123, 240, 86, 'R_sense_calc:'),
  caption('Label2', 330, 223, 52, 'L_1MHz:'),
  caption('Label29', 230, 240, 39, 'actual:'),
  caption('Label15', 238, 258, 84, 'I_sense_peak:'),
  caption('Label30', 270, 273, 52, 'I_led_pp:'),
  caption('Label6', 319, 299, 63, 'f_mic3201:'),
  caption('duty_txt', 316, 316, 66, 'Duty cycle:'),
  caption('Label14', 315, 349, 67, 'T_mic3201:'),
  caption('Label19', 292, 452, 22, 'T_r:'),
  caption('Label33', 356, 452, 21, 'T_f:'),

  caption('Label3', 372, 273, 81, '(approx. ±9%)'),
  caption('Label20', 435, 448, 4, 't'),
  { name: 'Label39', kind: 'label', place: [329, 479, 65, 19], text: 'MIC3201', font: { size: 16, bold: true } },
  caption('Label5', 397, 480, 43, '(Micrel)'),

  { name: 'info_fenster', kind: 'label', place: [16, 520, 116, 17], text: 'Message window:', font: { size: 15 } },
  { name: 'Bevel1', kind: 'bevel', place: [16, 544, 465, 105] },
  { name: 'EndeButton', kind: 'button', place: [376, 512, 105, 25], text: 'End', font: { size: 15 },
    tip: 'start over with the start-up design (Back in the browser brings this design back)' },
  { name: 'Memo1', kind: 'memo', place: [24, 552, 449, 89], font: text13, color: 'clBlue', background: 'clInfoBk',
    tip: 'message window - you can copy the text using cut&paste!' },
];

// The message window before the first pass; the first two lines end in a blank.
export const kStartMessages = [
  'Enter your design parameters into the relevant boxes and continue using ',
  'TAB ',
  '...',
];
