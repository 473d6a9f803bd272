// Number-to-text rules of the page: the result texts come from the module; the page only
// chooses the decimal separator they carry, that of the browser's language.

/**
 * The decimal separator of `locale`'s numbers, one UTF-16 code unit: "," for it-IT.
 * @param {string} locale a BCP 47 language tag, e.g. navigator.language
 * @returns {string}
 */
export function decimalSeparator(locale) {
  let decimal;
  try {
    decimal = new Intl.NumberFormat(locale).formatToParts(1.5).find((p) => p.type === 'decimal');
  } catch {
    decimal = undefined;
  }
  return decimal && decimal.value.length === 1 ? decimal.value : '.';
}
