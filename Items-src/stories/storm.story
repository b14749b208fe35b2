Title: The Night of the Storm
// Story 6 of 8. Eleven errors; the Beginning version leaves out the
// content error and the harder word mix-up quite / quiet.

It was a cold, windy evening in [november -> November | 1.4]. Sam and his
little sister, Ella, were staying at their
[grandmothers -> grandmother's | 5.4] cottage by the lake.

At seven o'clock, dark clouds rolled across the sky. The wind
[blue -> blew | 6.2] hard, and rain beat against the windows. Ella was
scared of thunder, so she hid under a blanket. Sam was scared
[to -> too | 4.2], but he did not show it.

Suddenly there was a loud [crash and -> crash, and | 5.3] all the lights
went out.

"Don't worry," said Grandma. "There are candles in the kitchen, and
[i -> I | 1.5] know just where they are."

Sam felt his way to the kitchen. He [finded -> found | 3.6] three candles
and a box of matches. Grandma lit all [four -> three | 2.4 | not at Beginning]
candles and put [they -> them | 3.3] on the table.

Sam had an idea. He held up his hands and made a shadow rabbit on the wall.
Then he made a barking dog. Ella peeked out from her blanket and giggled.

Soon the storm moved away, and everything was
[quite -> quiet | 6.3 | not at Beginning].

"[Is it over. -> Is it over? | 5.1]" asked Ella.

At nine o'clock, the lights came back on. The next morning, the children
found a big branch under the old apple tree, but the cottage was fine.
