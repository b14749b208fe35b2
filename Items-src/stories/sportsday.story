Title: The Sports Day Race
Picture: A gold cup with a blue ribbon.
// Story 4 of 30 (sport). The picture shows the gold cup with its blue ribbon.
// The Beginning version leaves out the content errors, the comparison,
// then / than, the split quotation, the comma with a name, the comma
// before but and the verb in the last paragraph.

Sports Day was on a warm [thursday -> Thursday | 1.5] in June. The whole
school sat on the grass beside the track, and colorful flags fluttered in
the gentle breeze above them.

Priya was the [most fastest -> fastest | 3.6 | not at Beginning] runner in
her class, and she was also very kind. Her best [freind -> friend | 6.2],
Leo, was not as fast, but he never gave up, even when he was tired.

The first event of the morning was the sack race. Leo hopped as fast as he could, but he
[falled -> fell | 3x.1] over twice and finished last. He just laughed and
waved to the cheering crowd.

Then it was time for the big race, and eight children lined up at the
starting line. [coach Wu -> Coach Wu | 1.3] blew his
[whistle and -> whistle, and | 5.3] they were off!

Priya shot ahead at once. Halfway around the track she heard a cry behind
her and turned around. Leo had tripped over his shoelace and hurt his knee.
Priya stopped and [laughed at him -> ran back to him | 2.7]. She helped him
to his feet while the other [eight -> six | 2.1] runners raced past them.

"[Come on Leo -> Come on, Leo | 5.5 | not at Beginning]," she said. "We can
still finish."

Priya and Leo walked slowly together toward the finish line. When they
crossed it, everyone stood up and cheered louder [then -> than | 4.4 | not at Beginning] ever. The crowd
clapped for them both.

"[You ran so [good -> well | 3.7] but you -> You ran so ^, but you | 5.3 |
not at Beginning] didn't win," said Leo.

[That doesn't matter, -> "That doesn't matter," | 5.11] said Priya with a
smile. "We finished together," she added, "[And -> and | 1.7 | not at
Beginning] that is what counts."

At the end of the day the principal gave Priya a special prize for
kindness. It was a
gold cup with a [red -> blue | 2.2] ribbon on
its handle.

That evening Priya's parents [was -> were | 3.2 | not at Beginning] very
proud of her. So were Leo's.
