// F6 moves the keyboard between the window and the panel, as between the panes of a desktop
// program: the window's ring keeps Tab inside the window. Into the panel the focus goes to a
// heading, from where Tab goes through its controls; back, to where it was.

export class PaneSwitch {
  /**
   * @param {HTMLElement} pane the panel's side of the page: "Analizza un circuito" and the analysis
   * @param {() => HTMLElement|null} heading where the focus goes in the pane, null when it shows nothing
   * @param {HTMLElement} windowStart where F6 goes in the window when it comes from nowhere there
   */
  constructor(pane, heading, windowStart) {
    this.pane = pane;
    this.heading = heading;
    /** Where the focus was in the window when F6 took it to the pane. */
    this.windowFocus = windowStart;
    document.addEventListener('keydown', (event) => this.onKey(event));
  }

  /** @param {KeyboardEvent} event */
  onKey(event) {
    if (event.key !== 'F6' || event.altKey || event.ctrlKey || event.metaKey) return;
    const heading = this.heading();
    if (!heading || !this.pane.isConnected || document.querySelector('dialog[open]')) return;
    event.preventDefault();
    if (this.pane.contains(document.activeElement)) {
      this.windowFocus.focus();
    } else {
      const active = /** @type {HTMLElement|null} */ (document.activeElement);
      if (active?.closest('#Form1')) this.windowFocus = active;
      heading.focus();
    }
  }
}
