Title: The Cave Behind the Waterfall
Picture: A cave behind a waterfall: Jonah wears a yellow backpack, Tess holds an old tin lantern, and bats hang in the cave.
// Story 11 of 30: adventure. Sixteen errors, one inside another; the
// Beginning version leaves out the content errors, the I/me error, the
// its/it's error and the marks with spoken words.

Every summer Jonah spent two weeks with his cousin Tess in the mountains of
[colorado -> Colorado | 1.4]. This year Aunt Rosa promised to take them on a
long hike to Silver Creek Falls, a hidden place that few visitors ever
discovered.

The trail was steep and rocky, and it wound gradually upward through tall pine
[forrests -> forests | 6.4]. After two hours of climbing the exhausted
cousins heard a low, steady roar in the distance. Then they came around a bend
and saw the waterfall, which poured over a high cliff and crashed into a deep
green pool far below.

"[look -> Look | 1.7]!" shouted Tess, pointing at a dark gap behind the
falling water. "I think there's a cave back [their -> there | 4.1]."

Aunt Rosa carefully studied the narrow ledge that led behind the falls. "You
may take a quick look," she said at last, "but stay together, and [dont ->
don't | 5.8] go past the first bend."

Jonah pulled a flashlight out of his [red -> yellow | 2.2] backpack. The two
cousins edged along the slippery rocks and ducked behind the curtain of water,
where the noise was so loud that they had to shout to hear each other.

[In side -> Inside | 6.8] the cave it was cool, damp, and surprisingly quiet.
Drops of water sparkled on the walls like tiny stars whenever the [beem ->
beam | 6.6] of the flashlight touched them. On a ledge near the entrance Tess
discovered an old tin lantern covered in a thick layer of dust. Someone had
scratched the letters "J.M. 1921" into [it's -> its | 5.9 | not at Beginning]
handle.

"Who do you think left it [here." -> here?" | 5.12 | not at Beginning] asked
Jonah.

Before Tess could answer, something fluttered past his ear in the darkness. A
few small brown bats [was -> were | 3.2] hanging upside down from the ceiling,
and one of them had woken up. Jonah was so startled that he nearly dropped his
flashlight.

"Don't worry," Tess said calmly. "Bats are shy, gentle animals, and they eat a
lot of mosquitoes."

The cousins carefully carried the [flashlight -> lantern | 2.8] back to Aunt
Rosa. "[Me and Jonah [finded -> found | 3x.1] it -> Jonah and I ^ it | 3.3 |
not at Beginning] on a ledge just inside the cave," Tess explained.

Aunt Rosa turned the lantern over in her hands and smiled thoughtfully. "My
grandfather's name was [Henry -> James | 2.4] Miller," she said. "He used to
tell stories about a secret cave behind a waterfall. I always thought that he
had invented them."

That night the mysterious lantern sat on the shelf above the fireplace in
[Aunt Rosas -> Aunt Rosa's | 5.7] cabin, and Jonah and Tess began to plan
their next adventure.
