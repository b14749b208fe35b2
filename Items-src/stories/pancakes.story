Title: The Great Pancake Disaster
Picture: A kitchen: four pancakes on the tray, one pancake on top of the refrigerator, and Theo white with flour.
Words: Theo
// Story 13 of 30: humor. Sixteen errors, two of them inside others;
// the Beginning version leaves out the content errors, the comma rules for
// openings and names, the -ly words, the double "no" and the I or he error.

My mom's birthday fell on a Sunday this year, so my little brother, Theo, and
I decided to surprise her with breakfast in bed. We had watched [dad -> Dad |
1.3] make pancakes about a hundred times, and it never looked especially
difficult or complicated. How hard could it possibly be?

We tiptoed into the kitchen at six [oclock -> o'clock | 5.8], while everyone
else was still asleep. I found the recipe in an old cookbook called [breakfast
for beginners -> Breakfast for Beginners | 1.8], and Theo climbed onto a chair
to reach the flour on the top shelf. [[Unfortunatly -> Unfortunately | 6x.4]
the -> ^, the | 5.4 | not at Beginning] bag was already open. It slipped out
of his hands and burst on the floor, and a white cloud drifted slowly [threw
-> through | 4.7] the kitchen. When it finally settled, Theo looked like a
very small, very surprised ghost.

"Don't [sneeze Biscuit -> sneeze, Biscuit | 5.5 | not at Beginning]!" I
whispered to our dog, who had wandered in to investigate. Biscuit sneezed
three times and then licked the flour off Theo's socks.

We mixed the batter in the biggest bowl we could find. The recipe said to add
two eggs, but Theo cracked them so [enthusiastic -> enthusiastically | 3.7 |
not at Beginning] that half the shells went in too, and we spent ten minutes
fishing them out with a spoon.

Next came the difficult part. I carefully poured the first pancake into the
hot pan and waited patiently for the bubbles, exactly the way Dad does. The
pancake looked [perfect so -> perfect, so | 5.3] I flipped it with a proud
flick of my wrist. Sadly, I flipped it much too high, and it sailed over my
shoulder and landed on top of the refrigerator, where Biscuit barked at it for
the rest of the morning.

By seven o'clock we had made a stack of [three -> four | 2.1] pancakes. One
was burned, one was shaped like a boot, and two were almost round. We
decorated them with strawberries and a birthday [candel -> candle | 6.10], and
then we carried the tray carefully up the stairs.

"Happy birthday!" we shouted together as we opened the bedroom door.

Mom sat up, rubbed her eyes, and stared at the pancakes. Then she looked at
Theo, who was still covered in flour from head to toe. For a moment she didn't
say [nothing -> anything | 3.8 | not at Beginning] at all. Then she suddenly
started laughing so hard that tears rolled down her cheeks.

"This is the most wonderful breakfast anyone has ever made for me," she said,
and she ate every bite, even the boot.

Later, when Dad came downstairs, he found flour on the ceiling, eggshells in
the sink, and a pancake [under the table -> on top of the refrigerator | 2.5].
[Him and Mom [was -> were | 3.2] -> He and Mom ^ | 3.3 | not at Beginning]
still laughing about it at lunch. Next year Theo and I are going to try
something [more easier -> easier | 3.6], like toast.
