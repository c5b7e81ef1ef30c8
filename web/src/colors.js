// The window's named colours, with the light scheme's system colours, as the
// page paints them. Which control has which colour is the core's layout
// table (core.layout).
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
