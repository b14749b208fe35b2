Title: The Lighthouse Cat
// Story 2 of 8. Nine errors; the Beginning version leaves out the content
// error. The picture is drawn by tools/art/make_pictures.py.

Marta lived with her grandfather in the old lighthouse on
[gull rock -> Gull Rock | 1.3]. Her cat, Biscuit, had orange fur and one
white paw.

Every evening, Marta and Biscuit climbed the winding
[stares -> stairs | 6.2] to the lamp room at the top. Grandpa lit the big
[lamp and -> lamp, and | 5.3] its beam swept across the sea. Biscuit sat on
the windowsill and [watches -> watched | 3.1] the seagulls.

One evening in [october -> October | 1.4], a little fishing boat was still
out on the water. The sun was setting, and the wind was growing stronger.

"Will they find [there -> their | 4.1] way home?" asked Marta.

"They will if our light keeps shining," said Grandpa.

Marta and Biscuit watched the boat for a long time. At last it came safely
into the bay. The [fishermans -> fishermen | 3.4] waved their caps at the
lighthouse.

That night, Biscuit curled up on [Martas -> Marta's | 5.4] bed. Marta
stroked his soft [black -> orange | 2.1 | not at Beginning] fur, and soon
they were both asleep.
