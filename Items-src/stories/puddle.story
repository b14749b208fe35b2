Title: Max and the Muddy Puddle
// Story 1 of 8: the easiest. Nine errors; the Beginning version leaves
// out the content error.

Max was a small brown dog with a long tail. He lived with a girl named
[lily -> Lily | 1.2] in a little house on Maple Lane.

Every [saturday -> Saturday | 1.4], Lily took Max to the park. Max loved
to chase his red ball.

One sunny morning, Lily [throwed -> threw | 3.6] the ball very far. It
[lands -> landed | 3.1] in a big muddy puddle. Max jumped in after it! Mud
flew everywhere.

When Max came out, he was not brown anymore. He was black from his nose to
the end of his [tail -> tail. | 5.1] Lily laughed
[becuase -> because | 6.1] he looked so funny.

[You need a bath, -> "You need a bath," | 5.6] she said.

At home, Lily filled the tub with warm water and bubbles. Max did not like
baths, so he hid under the bed. Lily found him and gave him
[an treat -> a treat | 4.6]. Soon Max was clean and
[white -> brown | 2.1 | not at Beginning] again.
