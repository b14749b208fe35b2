Title: The Night I Saw Four Moons
Picture: A telescope on a back porch; in the eyepiece, three moons are left of Jupiter and one is right of it.
// Story 18 of 30: science. Twenty-four errors, two of them inside others;
// the Beginning version leaves out the content errors, the helper form
// after had, effect / affect, the owning apostrophe,
// its / it's, the run-on sentence and the outer errors of both nested
// pairs.

My grandmother keeps an old brass telescope in the corner of her living room,
beside a bookcase crowded with star charts and astronomy magazines. For years
I [didn't knew -> didn't know | 3.9] that it still worked. Then one warm
summer evening she carried it out to the back porch, pointed it toward a
bright yellowish dot above the trees, and told me to look.

"That's Jupiter," she said. "It's the largest planet in our solar system. Like
all the planets, it [shines with its own light, just like a star -> shines by
reflecting the light of the sun | 2.10]."

At first I saw nothing but a blurry disk. Once [grandma -> Grandma | 1.3]
adjusted the focus, however, the disk sharpened into a tiny striped ball, and
beside it, arranged almost in a straight line, were [five -> four | 2.1]
pinpoints of light. Three sat on the [right -> left | 2.5] side of the planet,
and one sat on the right.

"Those are its four largest moons," Grandma explained. "In January 1610 an
[italian -> Italian | 1.9] scientist named [galileo galilei -> Galileo Galilei
| 1.2] saw them through a telescope that he had built himself. He observed
them night after night and carefully recorded their positions. Because the
moons kept changing places, he eventually realized that they were traveling
around Jupiter."

That night Grandma gave me a notebook and showed me how to sketch precisely
what I saw, so I drew a circle for Jupiter and a small dot for each moon, and
I wrote the date and the time beside every drawing.

For the next week I observed Jupiter on every clear evening, and the pattern
[were -> was | 3.2] different each time. On the second night two of the moons
had moved to the right side of the planet. On the fourth night I could find
only three moons, and I was worried that I had made a mistake somewhere.
Grandma said that the missing moon was [probly -> probably | 6.7] passing
behind Jupiter or in front of it, where its light was lost in [Jupiters ->
Jupiter's | 5.7 | not at Beginning] glare. Sure enough, all four moons were
back [the night before -> the following night | 2.6].

By the end of the week I had noticed a pattern that [surprized -> surprised |
6.5] me. The moon closest to Jupiter changed position fastest, while the moon
farthest away barely seemed to move. [When I showed her my notes Grandma
[smilled -> smiled | 6x.1] -> When I showed her my notes, Grandma ^ | 5.4 |
not at Beginning]. "You've just discovered something that astronomers have
known for four centuries," she said. "The closer a moon is to its planet, the
faster it travels around it."

I looked up the names of the four moons, which are [Io Europa -> Io, Europa |
5.2], Ganymede, and Callisto. Io is covered with erupting volcanoes, and
scientists [beleive -> believe | 6.2] that Europa hides [a enormous -> an
enormous | 4.5] ocean beneath [it's -> its | 5.9 | not at Beginning] icy
crust. [Ganymede is [more bigger -> bigger | 3.6] then -> Ganymede is ^ than |
4.4 | not at Beginning] the planet Mercury.

Galileo described his discoveries in a short book called [the starry messenger
-> The Starry Messenger | 1.8]. Many readers refused to accept his ideas at
first, because they thought that everything in the sky circled Earth.
Eventually, however, his four small dots had an enormous [affect -> effect |
4.8 | not at Beginning] on the way people understood the universe.

Last night I set up the telescope by myself for the first time. Jupiter was
still there, and so were its moons, in an arrangement that I had never seen
[before I -> before. I | 5.1 | not at Beginning] drew them carefully in my
notebook, just as Galileo [had did -> had done | 3x.2 | not at Beginning] more
than four hundred years ago.
