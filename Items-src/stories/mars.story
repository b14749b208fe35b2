Title: Rocket to the Red Planet
Picture: A blue flag on the red ground of Mars, a box of rocks, and Earth in the sky.
// Story 7 of 30 (science). The picture shows the blue flag, the box of rocks and
// Earth in the sky. The Beginning version leaves out the content errors,
// loose / lose, the adverb, the book title, had went, and the pair in the
// last paragraph with its inner waived / waved.

Captain Ada Stone and her robot helper, Bolt, were ready for a great
[advencher -> adventure | 6.10]. They were flying to
[mars -> Mars | 1.4], the red planet. Mars looks red because its soil is
full of rusty dust, and its sky is often pink instead of blue.

Bolt was a very careful robot who always checked every switch twice before
he touched it.

The countdown began: five, four, three, two, one! The engines roared, and
the rocket lifted off. Ada held on tight. Bolt beeped. Soon Earth looked
smaller than a marble.

The trip to Mars took seven long months. In space everything inside the
rocket floated, so Ada slept in a sleeping bag that was strapped to the
wall. Every day she read
[books did her exercises -> books, did her exercises, | 5.2] and watched
the stars. Her favorite book was about pirates in space. It was called
[star pirates -> Star Pirates | 1.8 | not at Beginning], and she read it
three times!

At last the rocket flew down toward a dusty red plain.
[Before -> After | 2.6] it landed, Ada put on her helmet and stepped
outside. In the distance stood an enormous volcano with a flat top. It was
taller than any mountain on Earth.

"[Its even [more bigger -> bigger | 3.6] -> It's even ^ | 5.9 | not at
Beginning] than the mountains at home," said
Ada. She [couldnt -> couldn't | 5.8] stop smiling.

Because Mars is much smaller than Earth, its gravity is weaker, and
everything weighs less there. When Ada jumped, she floated up [real -> really | 3.7 | not at Beginning] high and
came down slowly.

By the time the sun had [went -> gone | 3x.2 | not at Beginning] down, Ada
had dug up ten rocks. She
[putted -> put | 3x.1] them in a metal box and held it tightly so that she
would not [loose -> lose | 4.8 | not at Beginning] it. Bolt planted a small
[green -> blue | 2.2] flag with a yellow star beside the rocket.

Then it was time to go home. Bolt pressed the big green button
[without looking -> very carefully | 2.7], and the
[roket -> rocket | 6.5] roared into the sky.
[inside the rocket Ada [waived -> waved | 4.7 | not at Beginning] goodbye ->
Inside the rocket Ada ^ goodbye | 1.1 | not at Beginning] to the red planet.

"We'll come back one day, [bolt -> Bolt | 1.2]," she promised.
