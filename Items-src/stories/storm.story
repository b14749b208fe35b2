Title: The Night of the Storm
Picture: A candle burning in a window, and an apple tree outside.
// Story 6 of 30 (adventure). The picture shows the candle in the window and the
// apple tree. The Beginning version leaves out the content errors, the
// harder mix-up quite / quiet, "me and you", the opening comma and the
// its / it's pair.

It was a cold, windy evening in [november -> November | 1.5]. Sam and his
little sister, Ella, were staying at their
[grandmothers -> grandmother's | 5.7] cottage beside the lake.

At seven o'clock dark clouds rolled across the sky. The wind
blew hard, and rain beat against the windows. Ella was
afraid of thunder, so she hid under a blanket on the sofa. Sam was scared
[to -> too | 4.2], but he did not show it.

Suddenly there was a loud [crash and -> crash, and | 5.3] all the lights
went out. The [hole -> whole | 4.7] cottage was as dark as a cave.

"Don't worry," said Grandma. "There are candles in the kitchen, and
[i -> I | 1.6] know just where they are."

Sam felt his way along the wall to the kitchen. He
[finded -> found | 3x.1] three candles and a box of matches in a drawer.
Grandma lit all [four -> three | 2.1] candles. She put two of
[they -> them | 3.3] on the table and set the last one in the window so
that their neighbors would know the family was safe.

Then Sam had an idea. He held up his hands [infront -> in front | 6.8] of a
candle and made a shadow rabbit on the wall. Next he made a barking dog and
a [butterfly [flaping -> flapping | 6x.1] it's wings -> butterfly ^ its
wings | 5.9 | not at Beginning]. Ella peeked out from under her blanket and
[giggles -> giggled | 3.1].

[Now [me and you -> you and I | 3.3 | not at Beginning] can make a whole
zoo, -> "Now ^ can make a whole zoo," | 5.11] she said.

Soon the storm moved away over the hills, and everything was
[quite -> quiet | 4.8 | not at Beginning]. The rain stopped, and the wind
was only a whisper.

"[Is it over. -> Is it over? | 5.12]" asked Ella.

"[Yes it's over -> Yes, it's over | 5.4 | not at Beginning]," said
Grandma. "You were both very brave."

At nine o'clock the lights came back on. The next morning the children
found a big branch under the old [pear -> apple | 2.8] tree, but the
cottage was fine.
