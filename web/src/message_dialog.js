// The message box: a modal alert dialog with the program's title as its caption, the message
// and one OK. It builds its elements, takes the focus, and on OK, Enter or Escape removes
// itself and gives the focus back where it was.

let shown = 0;

export class MessageDialog {
  /**
   * @param {string} title the caption, the program's title
   * @param {string} text the whole message
   */
  constructor(title, text) {
    const id = `message-${++shown}`;
    this.dialog = document.createElement('dialog');
    this.dialog.className = 'message';
    this.dialog.setAttribute('role', 'alertdialog');
    this.dialog.setAttribute('aria-modal', 'true');
    this.dialog.setAttribute('aria-labelledby', `${id}-caption`);
    this.dialog.setAttribute('aria-describedby', `${id}-text`);

    const caption = document.createElement('h1');
    caption.className = 'caption';
    caption.id = `${id}-caption`;
    caption.textContent = title;

    const message = document.createElement('p');
    message.className = 'text';
    message.id = `${id}-text`;
    message.textContent = text;

    const answers = document.createElement('div');
    answers.className = 'answers';
    this.ok = document.createElement('button');
    this.ok.type = 'button';
    this.ok.className = 'button';
    this.ok.textContent = 'OK';
    this.ok.addEventListener('click', () => this.dialog.close());
    answers.append(this.ok);

    this.dialog.append(caption, message, answers);
    // As in the platform's box, Tab and Shift+Tab stay on its one button.
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab') return;
      event.preventDefault();
      this.ok.focus();
    });
  }

  /**
   * Shows the box over the page until it is closed.
   * @param {HTMLElement} parent where the dialog lives while it is open
   * @returns {Promise<void>} settled once the box is gone and the focus is back
   */
  show(parent = document.body) {
    const before = document.activeElement;
    parent.append(this.dialog);
    return new Promise((closed) => {
      this.dialog.addEventListener(
        'close',
        () => {
          this.dialog.remove();
          if (before instanceof HTMLElement) before.focus();
          closed();
        },
        { once: true },
      );
      this.dialog.showModal();
      this.ok.focus();
    });
  }
}
