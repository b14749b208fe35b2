Title: Rocket to the Red Planet
// Story 7 of 8. Eleven errors, two of them content errors; the Beginning
// version leaves out both content errors and the word mix-up loose / lose.

Captain Ada Stone and her robot helper, Bolt, were ready for a great
[advencher -> adventure | 6.1]. They were flying to [mars -> Mars | 1.3], the
red planet.

Bolt was a very careful robot. He checked every switch twice before
he touched it.

The countdown began: five, four, three, two, one! The engines roared, and
the rocket lifted off. Soon Earth looked smaller [then -> than | 4.4] a
marble.

The trip to Mars took six months. Every day, Ada read
[books did -> books, did | 5.2] her exercises and watched the stars. She
loved a book about pirates in space called
[star pirates -> Star Pirates | 1.6]. She read it three times!

At last the rocket flew down toward a dusty red plain.
[Before -> After | 2.2 | not at Beginning] it landed, Ada put on her helmet
and stepped outside. Far away stood a huge
mountain.

"It's even [more bigger -> bigger | 3.5] than the mountains at home," said
Ada. She [couldnt -> couldn't | 5.5] stop smiling.

Ada [digged -> dug | 3.6] up ten rocks and put them in a metal box. She
held the box tightly so that she would not
[loose -> lose | 6.3 | not at Beginning] it.

Then it was time to go home. Bolt pressed the big green button
[without looking -> after checking it twice | 2.3 | not at Beginning], and
the rocket roared into the sky. Ada waved goodbye to Mars.

"We'll come back one day," she promised.
