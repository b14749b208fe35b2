Title: The Sports Day Race
// Story 5 of 8. Ten errors, two of them content errors; the Beginning
// version leaves both content errors out.

Sports Day was on a warm [thursday -> Thursday | 1.4] in June. The whole
school sat on the grass beside the track.

Priya was the [most fastest -> fastest | 3.5] runner in her class. She was
also very kind. Her best [freind -> friend | 6.1], Leo, was not as fast,
but he never gave up.

The first race was the sack race. Leo hopped as fast as he could, but he
[falled -> fell | 3.6] over twice. He came last, but he laughed and waved
to the crowd.

Then it was time for the big race. Eight children stood at the starting
line. Coach Wu blew his [whistle and -> whistle, and | 5.3] they were off!

Priya shot ahead at once. Halfway around the track, she heard a cry behind
her. Leo had tripped and hurt his knee. Priya stopped and
[laughed at him -> ran back to him | 2.3 | not at Beginning]. She helped
him to his feet. The other [eight -> six | 2.4 | not at Beginning] runners
raced past them.

Together, Priya and Leo walked slowly to the finish line. Everyone stood up
and cheered louder [then -> than | 4.4] ever.

"You ran so [good -> well | 4.5], but you [didnt -> didn't | 5.5] win,"
said Leo.

"That doesn't matter," said Priya with a smile. "We finished together."

At the end of the day, Priya won a special prize for kindness.
