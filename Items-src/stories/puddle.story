Title: Max and the Muddy Puddle
Picture: A brown dog with a long tail.
// Story 1 of 30: the easiest (humor). The picture shows a brown dog with a long
// tail. The Beginning version leaves out the content errors, the pronoun
// pair with its inner spelling error and a / an.

Max was a small brown dog with a long tail. He lived with a girl named
[lily -> Lily | 1.2] in a little house on
Maple Lane.

Every [saturday -> Saturday | 1.5] Lily took Max to the park. Max loved to
chase his red ball. The park had a big pond and a tall slide. Max liked to
run on the grass and sniff the flowers. He liked to bark at the ducks too.

One sunny morning Lily [throwed -> threw | 3x.1] the ball very far. It
[lands -> landed | 3.1] in a big muddy puddle. Max jumped in after it! Mud
flew everywhere.

When Max came out, he was not brown anymore. He was black from his nose to
the end of his [short -> long | 2.3] [tail -> tail. | 5.1] Lily laughed
[becuase -> because | 6.1] he looked so funny.

[You need a bath, -> "You need a bath," | 5.11] she said.

[Her and Max [hurryed -> hurried | 6x.3 | not at Beginning] home -> She and
Max ^ home | 3.3 | not at Beginning]. Lily filled the tub with warm water
and bubbles, but Max did not like baths. He hid under the bed. Lily found
him and gave him [an treat -> a treat | 4.5 | not at Beginning]. Then he
jumped into the tub, and soon he was clean and [white -> brown | 2.2] again.

Max shook himself hard. Now Lily was wet [to -> too | 4.2]!

Lily dried Max with a big soft towel. He licked her nose. Then he sat by the
door and looked out at the yard. It had rained again, and there was a new
puddle by the gate. Lily shook her head and smiled.
