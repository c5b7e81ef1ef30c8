// The decimal separator of the browser's locale, as Intl writes 1.5. The
// core takes it as the locale's decimal point: a point of more than one
// character gives the full stop.
export function localeDecimalSeparator(locale) {
  try {
    const parts = new Intl.NumberFormat(locale).formatToParts(1.5);
    return parts.find((part) => part.type === 'decimal')?.value ?? '.';
  } catch {
    return '.';
  }
}
