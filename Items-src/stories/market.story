Title: Saturday at the Market
// Story 3 of 8. Nine errors; the Beginning version leaves out the content
// error.

Early on [saturday -> Saturday | 1.4] morning, Nora and her dad walked to
the market in the town square. Many stalls [was -> were | 3.2] already open
under their striped roofs.

First they stopped at [Rosas -> Rosa's | 5.4] fruit stall. She sold
[apples pears -> apples, pears | 5.2] and plums. Dad bought six red apples
and a bag of plums.

"That will be four dollars," said Rosa.

Dad gave her a five-dollar bill, and she gave him
[two dollars -> one dollar | 2.4 | not at Beginning] back.

Next they visited the cheese stall. The cheese seller let Nora taste a
tiny [peace -> piece | 6.2]. It was soft and salty. Nora liked it so much
that Dad bought [a enormous -> an enormous | 4.6] wedge.

Near the fountain, a man was playing a guitar. Nora knew the song
"[sunny days -> Sunny Days | 1.6]" from school. She clapped along, and Dad
dropped a coin into the man's hat.

On the way home, Nora carried the heavy bag of plums. Her arms were tired,
but [her felt -> she felt | 3.3] very proud.
