Title: Saturday at the Market
Picture: A town market: fruit and cheese stalls, Nora and her dad with a bag of plums, and a guitar player by the fountain with his hat on the ground for coins.
// Story 3 of 30 (a day out). The picture shows the guitar player's hat. The
// Beginning version leaves out the content errors, the pronoun, the song
// title, the comma with a name and the question pair with its
// inner capital.

Early on Saturday morning Nora and her dad walked to
the market. It was in the town square. Nora held the big shopping bag, and
Dad held the list. Many stalls [was -> were | 3.2] already
open under their striped roofs.

First they stopped at [Rosas -> Rosa's | 5.7] fruit stall. She sold
[apples plums -> apples, plums, | 5.2] and bright green pears. Dad bought
six red apples and a bag of plums.

"That will be four dollars," said Rosa. She put the fruit in the bag and
smiled at Nora.

Dad gave her a five-dollar bill, and she gave him
[two dollars -> one dollar | 2.1] back.

Next they visited the cheese stall. The cheese seller let Nora taste a
tiny [peace -> piece | 4.7]. It was soft, salty, and
[delishus -> delicious | 6.10]. Nora liked it so much that Dad bought
[a enormous -> an enormous | 4.5] wedge.

Near the fountain a man in an orange shirt was playing a guitar. His hat
lay on the ground. Nora knew the song
"[sunny days -> Sunny Days | 1.8 | not at Beginning]" from school. She
clapped along, and Dad dropped a coin into the man's
[basket -> hat | 2.8].

At noon they sat on the edge of the fountain and ate two crunchy apples.
The fountain sprayed cool water into the air, and little birds came to
drink from it. Then Dad bought Nora a cold lemonade.
"[Thank you [dad -> Dad | 1.3] -> Thank you, ^ | 5.5 | not at Beginning],"
said Nora.

On the way home Nora carried the heavy bag of plums. Her arms were tired,
but [her felt -> she felt | 3.3 | not at Beginning] very proud.

"[Can we come back next [saturday -> Saturday | 1.5 | not at Beginning]. ->
Can we come back next ^? | 5.12 | not at Beginning]" she asked.
