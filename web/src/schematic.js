// The schematic on a canvas, drawn by the module for the screen's device pixel ratio so that
// its lines stay one device pixel sharp; drawn again when the ratio changes (zoom, another
// screen).

/**
 * @param {HTMLElement} frame Image1, the picture's sunken frame
 * @param {import('./module.js').PassaBanda} passaBanda
 */
export function showSchematic(frame, passaBanda) {
  const canvas = document.createElement('canvas');
  canvas.className = 'picture';
  frame.append(canvas);

  const draw = () => {
    const scale = window.devicePixelRatio || 1;
    const { width, height, pixels } = passaBanda.schematic(scale);
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${width / scale}px`;
    canvas.style.height = `${height / scale}px`;
    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    for (let i = 0; i < pixels.length; ++i) {
      image.data[4 * i] = image.data[4 * i + 1] = image.data[4 * i + 2] = pixels[i];
      image.data[4 * i + 3] = 255;
    }
    context.putImageData(image, 0, 0);
    matchMedia(`(resolution: ${scale}dppx)`).addEventListener('change', draw, { once: true });
  };
  draw();
}
