Title: The Class Trip to the Farm
// Story 4 of 8. Ten errors, two of them content errors; the Beginning
// version leaves both content errors out.

On the last Friday in [may -> May | 1.4], Miss Hart took her class on a
trip to [hillside farm -> Hillside Farm | 1.3]. The bus left the school at
nine o'clock. The ride took one hour, so the children arrived at
[eleven -> ten | 2.4 | not at Beginning] o'clock.

Farmer Brook met them at the gate. She showed them the big red barn.
Inside, three [sheeps -> sheep | 3.4] were eating hay, and a mother goat was
feeding her two babies.

"Goats [is -> are | 3.2] very curious," said Farmer Brook. "They will
nibble anything, even [you're -> your | 4.3] shoelaces!"

Everyone laughed when a goat began to chew [Bens -> Ben's | 5.4] shoe.

Next, the class went to the hen house. Each child found an egg in the
straw. Amir held his egg very [carefuly -> carefully | 6.4], but Zoe
dropped hers. It cracked on the floor.

At lunchtime, the children ate their sandwiches under an old oak tree.
Then they fed the ducks on the pond.

At two o'clock, the class climbed back onto the bus.
[Zoe carried her egg -> Amir carried his egg | 2.1 | not at Beginning] in
a little box so that it would not break.

[This was the best trip ever, -> "This was the best trip ever," | 5.6]
said Zoe.
