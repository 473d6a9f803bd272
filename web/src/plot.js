// The response plot as SVG, built with DOM calls from the module's geometry: two frames (gain
// over phase) with their grids and tick labels, the curves, fo and the −3 dB points. Every
// coordinate and text comes from the module as it is; nothing is computed here.

const svgNamespace = 'http://www.w3.org/2000/svg';

function svg(name, attributes = {}, text) {
  const element = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

function frame(group, f, frequencyTicks) {
  group.append(svg('rect', { class: 'plot-frame', x: f.left, y: f.top, width: f.width, height: f.height }));
  for (const tick of frequencyTicks)
    group.append(svg('line', {
      class: tick.label ? 'plot-grid major' : 'plot-grid', x1: tick.at, x2: tick.at, y1: f.top, y2: f.bottom,
    }));
  for (const tick of f.ticks) {
    group.append(svg('line', { class: 'plot-grid major', x1: f.left, x2: f.right, y1: tick.at, y2: tick.at }));
    group.append(svg('text', {
      class: 'plot-label', x: f.left, y: tick.at, dx: '-5', 'text-anchor': 'end', 'dominant-baseline': 'middle',
    }, tick.label));
  }
  group.append(svg('text', { class: 'plot-title', x: f.left, y: f.top, dy: '-6' }, f.title));
}

/**
 * Draws `plot` into `box`, replacing what was there.
 * @param {HTMLElement} box
 * @param {import('./analysis.js').Plot} plot
 * @param {string} labelledBy the id of the element that sums the plot up
 */
export function drawPlot(box, plot, labelledBy) {
  const root = svg('svg', {
    class: 'plot', viewBox: plot.viewBox, width: plot.width, height: plot.height,
    role: 'img', 'aria-labelledby': labelledBy, preserveAspectRatio: 'xMinYMin meet',
  });
  const grid = svg('g', { class: 'plot-frames' });
  frame(grid, plot.gain, plot.frequency.ticks);
  frame(grid, plot.phase, plot.frequency.ticks);
  for (const tick of plot.frequency.ticks)
    if (tick.label)
      grid.append(svg('text', {
        class: 'plot-label', x: tick.at, y: plot.frequency.labelY, 'text-anchor': 'middle',
      }, tick.label));
  root.append(grid);

  const curves = svg('g', { class: 'plot-curves' });
  for (const curve of plot.curves) {
    curves.append(svg('path', { class: `curve curve-${curve.kind}`, d: curve.gain, 'data-frame': 'gain' }));
    curves.append(svg('path', { class: `curve curve-${curve.kind}`, d: curve.phase, 'data-frame': 'phase' }));
  }
  root.append(curves);

  const marks = svg('g', { class: 'plot-marks' });
  const { fo, band } = plot;
  marks.append(svg('line', { class: 'mark-fo', x1: fo.x, x2: fo.x, y1: plot.gain.top, y2: plot.phase.bottom }));
  marks.append(svg('text', { class: 'plot-label mark-label', x: fo.x, y: plot.gain.top, dx: '4', dy: '12' }, fo.label));
  marks.append(svg('line', { class: 'mark-level', x1: plot.gain.left, x2: plot.gain.right, y1: band.y, y2: band.y }));
  marks.append(svg('text', {
    class: 'plot-label mark-label', x: plot.gain.right, y: band.y, dx: '-4', dy: '-4', 'text-anchor': 'end',
  }, band.levelLabel));
  for (const [x, label] of [[band.low, band.lowLabel], [band.high, band.highLabel]]) {
    const point = svg('circle', { class: 'mark-point', cx: x, cy: band.y, r: '3.5' });
    point.append(svg('title', {}, label));
    marks.append(point);
  }
  root.append(marks);
  box.replaceChildren(root);
}
