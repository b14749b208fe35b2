Title: The Clock Tower Mystery
Picture: A brick clock tower at 3:15, with a barn owl on the minute hand and one broken pane in the tower window.
Words: Millbrook Petrov
// Story 16 of 30: a mystery. Nineteen errors, one of them inside another; the
// Beginning version leaves out the content errors, whose / who's, the
// missing quotation marks, the sentence without a verb, the sound-alike
// around the spelling error, a / an and the comma after the opening.

For more than a hundred years the clock on the old library tower in Millbrook
had kept perfect time. Then one morning in October the townspeople
discovered that it had [stoped -> stopped | 6x.1] at exactly 3:15, and Mr.
Petrov, the caretaker, [climed -> climbed | 6.3] the tower to set it going
again. The next morning it had stopped at 3:15 once more, and the morning
after that, too.

Everyone in town had a different theory. The mayor blamed the unusually cold
weather, while the librarian suspected a worn-out gear somewhere inside the
machinery. Omar and his twin sister, [leila -> Leila | 1.2], were convinced
that the answer was more interesting than that.

"Clocks don't just stop at the same minute every night by accident," Omar
argued. "Something, or somebody, is stopping it deliberately."

[Who's -> Whose | 4.3 | not at Beginning] idea was it to go and find out? It
was Leila's idea, of course, even though she was terrified of heights. That
evening the twins persuaded Mr. Petrov to let them stay in the tower after
the library closed. They brought sandwiches, a [notebook and -> notebook, and
| 5.2] two flashlights, and they settled down on the wooden platform behind
the great glass face of the clock. A full moon rose in the [west ->
east | 2.10] over the rooftops outside.

The tower was full of strange and unfamiliar sounds. The gears creaked and
clicked, the wind [[wistled -> whistled | 6.3] threw -> ^ through | 4.7 | not
at Beginning] a broken pane high in the wall, and somewhere far below them a
door banged. By midnight Omar was yawning constantly, and Leila was [to ->
too | 4.2] cold to write anything in the notebook.

[Suddenly a soft rustle above their heads. -> Suddenly they heard a soft
rustle above their heads. | 3.10 | not at Beginning] A pale shape glided in
through the [mended -> broken | 2.9] pane, circled once, and swooped
out through a gap beside the clock face. Leila switched off her flashlight and
pressed her nose to the [glass. at -> glass. At | 1.1] exactly 3:15 the big
minute hand pointed straight out to the right, as flat as a tree branch, and a
barn owl landed on it. The hand trembled under the bird's weight, and the
ticking stopped.

[It's sitting on the minute hand! -> "It's sitting on the minute hand!" | 5.11
| not at Beginning] Leila whispered. She was still terrified of heights, so
she [leaned far out through the gap to see better -> stayed where she was,
behind the glass | 2.7].

The owl remained on its unusual perch for almost [a hour -> an hour | 4.5 |
not at Beginning], turning its heart-shaped face from side to side as it
watched the square below. Every few minutes it dropped silently to the
cobblestones and returned with something small in its claws. Mr. Petrov explained the next day that barn owls hunt
[mouses -> mice | 3.5] by sound, and that the
minute hand made a perfect lookout.

At first the mayor refused to believe the twins' story. "We [seen -> saw |
3x.3] it with our own eyes," Omar insisted, and Leila showed him the notes and
drawings in her notebook.

The twins didn't want to frighten the owl away from its favorite hunting spot,
so they came up with a clever solution. Mr. Petrov nailed a sturdy wooden
perch to the tower, just below the clock face and a little to the right, and
the owl began to use it the very next night. Since then the library clock
[hasnt -> hasn't | 5.8] stopped once. If you look up at 3:15 on a [clear
night you -> clear night, you | 5.4 | not at Beginning] can still see a pale shape sitting beside the minute hand, keeping watch over the
square.
