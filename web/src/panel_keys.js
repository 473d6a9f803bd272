// F6 moves the keyboard between the window and the panel, as between the panes of a desktop
// program: the window's ring keeps Tab inside the window. Into the panel the focus goes to
// its heading, from where Tab goes through its controls; back, to where it was.

export class PaneSwitch {
  /**
   * @param {HTMLElement} panel the panel's region
   * @param {HTMLElement} heading where the focus goes in the panel
   * @param {HTMLElement} windowStart where F6 goes in the window when it comes from nowhere there
   */
  constructor(panel, heading, windowStart) {
    this.panel = panel;
    this.heading = heading;
    /** Where the focus was in the window when F6 took it to the panel. */
    this.windowFocus = windowStart;
    document.addEventListener('keydown', (event) => this.onKey(event));
  }

  /** @param {KeyboardEvent} event */
  onKey(event) {
    if (event.key !== 'F6' || event.altKey || event.ctrlKey || event.metaKey) return;
    if (this.panel.hidden || document.querySelector('dialog[open]')) return;
    event.preventDefault();
    if (this.panel.contains(document.activeElement)) {
      this.windowFocus.focus();
    } else {
      const active = /** @type {HTMLElement|null} */ (document.activeElement);
      if (active?.closest('#Form1')) this.windowFocus = active;
      this.heading.focus();
    }
  }
}
