// Esci: the program ends. An installed app's window closes; a tab that the page may not close
// is left with one line that says so and a link that opens the program again.

/** @param {HTMLElement} form1 the window, which goes with everything in it */
export function endProgram(form1) {
  window.close();
  if (window.closed) return;
  const note = document.createElement('p');
  note.className = 'ended';
  note.append('Passa Banda è chiuso. ');
  const again = document.createElement('a');
  again.href = location.pathname;
  again.textContent = 'Riapri Passa Banda';
  note.append(again);
  form1.closest('#Fit').replaceWith(note);
  document.getElementById('Announcer')?.remove();
}
