Title: A Letter from the Farm
Picture: A red barn, a yellow bus and three sheep.
// Story 5 of 30 (a letter). The picture shows the red barn, the yellow bus and
// the three sheep. The Beginning version leaves out the content errors,
// the comma in the date (the outer error of its pair), your / you're
// and taught / learned.

[[may -> May | 1.5] 30 2026 -> ^ 30, 2026 | 5.6 | not at Beginning]

[dear Grandma, -> Dear Grandma, | 1.1]

Yesterday my class went on a trip to Hillside Farm.
The bus left school at nine o'clock. The ride took one
hour, so we got there at [eleven -> ten | 2.6] o'clock.

Farmer Brook met us at the gate and showed us the big
[green -> red | 2.2] barn. In the barn three [sheeps -> sheep | 3.5] were
eating hay, and a mother goat was feeding her two babies.

[Goats [is -> are | 3.2] very curious, -> "Goats ^ very curious," | 5.11 |
not at Beginning] said Farmer Brook. "They will
nibble anything, even [you're -> your | 4.3 | not at Beginning] shoelaces!"

She was right. A goat began to chew on Ben's shoe, and
everyone laughed. [Farmer Green -> Farmer Brook | 2.4] told us that a goat's stomach has four parts,
so it can eat almost anything, even paper.

Next we went to the hen house. Farmer Brook
[learned -> taught | 4.10 | not at Beginning] us how to look for eggs in the
straw, and each of us found one. The eggs were still warm. Amir held his egg very
[carefuly -> carefully | 6x.4], but I dropped mine. It cracked on the
floor, and I felt a little silly.

At lunchtime we ate our sandwiches under an old [Oak -> oak | 1.11] tree.
Then we fed the ducks on the pond. They [swum -> swam | 3x.3] right up
to us and quacked for more bread. One little duck followed us all the way
back to the bus.

On the way home Amir carried his egg in a
little box so that it would not break. I will tell you all about the trip
when you visit. We all said thank you to Farmer Brook before we left.

Love,

Zoe
