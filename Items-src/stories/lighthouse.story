Title: The Lighthouse Cat
Picture: A lighthouse tower with three red stripes, and the setting sun.
// Story 2 of 30 (adventure). The picture shows the tower's three red stripes and
// the setting sun. The Beginning version leaves out the content errors,
// the quotation pair with its inner spelling error, "keep" for "keeps"
// and the comma before "and".

Marta lived in the old lighthouse on Gull Rock. She
lived there with her grandpa. Every day she helped him polish the big glass
lamp until it shone. The lighthouse was a tall white tower with
three red stripes. Marta had a cat named Biscuit. He had orange fur and one
white paw. He liked to nap in a patch of warm sun by the door.

Every evening Marta and Biscuit [climed -> climbed | 6.3] the winding
[stares -> stairs | 4.7]. They went all the way up to the lamp room. Grandpa
lit the big
[lamp and -> lamp, and | 5.3 | not at Beginning] its beam swept across the
sea. Biscuit sat on the [windowsil -> windowsill | 6.4] and
[watches -> watched | 3.1] the seagulls.

One evening in October a little boat was still out on
the sea. Marta could see its small white sail far away. The sun was [rising -> setting | 2.6]. The wind was
growing strong.

"Will they find [there -> their | 4.1] way home?" asked Marta.

"Our light helps the boats find the way. They will see it from far away.
They will get home if our light
[keep [shineing -> shining | 6x.2] -> keeps ^ | 3.2 | not at Beginning],"
said Grandpa.

Marta and Biscuit watched the boat for a long time. At last it came into
the bay. The [fishermans -> fishermen | 3.5] waved their caps at the
lighthouse. Marta jumped up and down, and Biscuit ran in circles.

[[Horay -> Hooray | 6.4 | not at Beginning], they made it! -> "^, they made
it!" | 5.11 | not at Beginning] shouted Marta.

That night Biscuit curled up on [Martas -> Marta's | 5.7] bed. Marta
stroked his soft [black -> orange | 2.2] fur, and soon they were both
asleep. Far out at sea the big light kept turning all night long.
