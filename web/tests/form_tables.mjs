// The window's tables that several page tests check: the 42 controls' rectangles and every
// message of the two commands that read the entries.

export const worked = { Text1: '20', Text2: '100', Text3: '1000', Text4: '1E-8', Text5: '1E-8' };

// Left, top, width, height in CSS pixels: the table's layout units / 15.
export const boxes = [
  ['Label1', 7.2, 7.2, 490, 22.4],
  ['Label2', 7.2, 35.2, 254, 14.4],
  ['Label3', 8, 56, 384, 16.8],
  ['Label4', 7.2, 80, 224, 14.4],
  ['Label5', 7.2, 126.4, 81.6, 18.4],
  ['Label6', 7.2, 104.8, 153.6, 16],
  ['Text1', 481, 42, 88.8, 19.2],
  ['Label7(0)', 457, 49, 21, 16],
  ['Label8(0)', 577, 48, 25, 17],
  ['Label7(1)', 457, 72, 21, 17],
  ['Label8(2)', 577, 72, 25, 17],
  ['Text3', 480, 105, 88.8, 19.2],
  ['Label7(2)', 450, 105, 25, 17],
  ['Label8(3)', 575, 100, 25, 17],
  ['Text4', 480, 135, 88.8, 19.2],
  ['Label8(4)', 450, 136, 25, 17],
  ['Label8(5)', 575, 135, 25, 17],
  ['Text5', 480, 168, 88.8, 19.2],
  ['Label8(6)', 450, 170, 27, 14],
  ['Label8(7)', 575, 168, 25, 17],
  ['Label9', 480, 200, 89, 17],
  ['Label8(8)', 450, 200, 27, 14],
  ['Label10', 480, 230, 89, 17],
  ['Label8(9)', 450, 232, 25, 17],
  ['Label11', 480, 260, 89, 17],
  ['Label8(10)', 455, 260, 17, 17],
  ['Label8(11)', 575, 200, 25, 17],
  ['Label8(12)', 575, 230, 25, 17],
  ['Label8(13)', 575, 260, 25, 17],
  ['Command1', 10, 350, 72.8, 20.8],
  ['Command2', 185, 350, 76.8, 20.8],
  ['Command3', 355, 350, 76.8, 20.8],
  ['Command4', 8, 380, 136.8, 17.6],
  ['Label14', 260, 380, 17, 17],
  ['Label13', 152, 380, 17, 17],
  ['Label12', 175, 380, 81, 18],
  ['Label16', 295, 380, 17, 17],
  ['Label17', 315, 380, 81, 18],
  ['Label18', 400, 380, 17, 17],
  ['Text2', 481, 72, 88.8, 19.2],
  ['Label23', 480, 330, 126, 22],
  ['Image1', 8, 152, 423, 191],
];

const example = ' Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3';

// [button, A, B, fo, C1, C2, message]
export const messages = [
  ['Command1', '', '', '', '', '', 'Hai dimenticato di scrivere il guadagno di centro banda A in dB'],
  ['Command1', '2 0', '', '', '', '', `Errore di inserimento dati per il guadagno di centro banda A.${example}`],
  ['Command1', '0', '', '', '', '', 'Hai dimenticato di scrivere la larghezza di banda B!!'],
  ['Command1', '20', '0', '', '', '', 'La larghezza di banda B non può essere 0!'],
  ['Command1', '20', '1E+2', '', '', '', `Errore di inserimento dati per la larghezza di banda B.${example}`],
  ['Command1', '20', '100', '', '', '', 'Hai dimenticato di scrivere la frequenza di centro banda!!'],
  ['Command1', '20', '100', '0', '', '', 'La frequenza di centro banda non può essere 0!'],
  ['Command1', '20', '100', '1,5', '', '', `Errore di inserimento dati per frequenza di centro banda fo.${example}`],
  ['Command1', '20', '100', '1000', '', '', 'Hai dimenticato di scrivere il valore di C1!!'],
  ['Command1', '20', '100', '1000', '0', '', 'C1 non può essere 0!'],
  ['Command1', '20', '100', '1000', ' 1E-8', '', `Errore di inserimento dati per C1.${example}`],
  ['Command1', '20', '100', '1000', '1E-8', '', 'Hai dimenticato di scrivere il valore di C2!!'],
  ['Command1', '20', '100', '1000', '1E-8', '0', 'C2 non può essere 0!'],
  ['Command1', '20', '100', '1000', '1E-8', '1E-8 ', `Errore di inserimento dati per C2.${example}`],
  ['Command1', '60', '100', '1000', '1E-8', '1E-8', 'Con questi valori di C1 e C2, R2 risulta negativa. Devi cambiare C1 o C2 o entrambe'],
  ['Command4', '', '', '', '', '', 'Hai dimenticato di scrivere la frequenza di centro banda fo'],
  ['Command4', '', '', '0', '', '', 'La frequenza di centro banda non può essere 0!'],
  ['Command4', '', '', '１', '', '', `Errore di inserimento dati per la frequenza di centro banda fo.${example}`],
];
