// The schematic on a canvas, drawn by the module in device pixels so that its lines stay one
// device pixel sharp: at the table's size, or smaller to fit the frame where the window is laid
// out in one column; drawn again when the ratio (zoom, another screen) or the frame's width
// changes.

// The picture's size in CSS pixels at the table's scale.
const tableWidth = 419;

/**
 * @param {HTMLElement} frame Image1, the picture's sunken frame
 * @param {import('./module.js').PassaBanda} passaBanda
 */
export function showSchematic(frame, passaBanda) {
  const canvas = document.createElement('canvas');
  canvas.className = 'picture';
  frame.append(canvas);

  let drawn = 0;
  const draw = () => {
    const ratio = window.devicePixelRatio || 1;
    const room = frame.clientWidth;
    const fit = room > 0 ? Math.min(1, room / tableWidth) : 1;
    const scale = ratio * fit;
    if (scale === drawn) return;
    drawn = scale;
    const { width, height, pixels } = passaBanda.schematic(scale);
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    for (let i = 0; i < pixels.length; ++i) {
      image.data[4 * i] = image.data[4 * i + 1] = image.data[4 * i + 2] = pixels[i];
      image.data[4 * i + 3] = 255;
    }
    context.putImageData(image, 0, 0);
  };
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
      draw();
      watchRatio();
    }, { once: true });
  };
  draw();
  watchRatio();
  new ResizeObserver(draw).observe(frame);
}
