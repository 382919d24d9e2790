// The CSS names of the interpolation spaces with colorjs.io's ids, and the
// hue methods, for the comparisons with colorjs.io.
export const SPACES = {
  srgb: 'srgb', 'srgb-linear': 'srgb-linear', 'display-p3': 'p3', 'a98-rgb': 'a98rgb',
  'prophoto-rgb': 'prophoto', rec2020: 'rec2020', 'xyz-d50': 'xyz-d50', 'xyz-d65': 'xyz-d65',
  hsl: 'hsl', hwb: 'hwb', lab: 'lab', lch: 'lch', oklab: 'oklab', oklch: 'oklch',
};
export const HUES = ['shorter', 'longer', 'increasing', 'decreasing'];
