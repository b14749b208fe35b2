Title: Two Shots at the Buzzer
Picture: A gym in the evening: the scoreboard reads 47 to 46, Maya shoots in her blue jersey, and the referee is a tall woman.
Words: Eastside Okafor
// Story 12 of 30: sports. Eighteen errors, one inside another; the
// Beginning version leaves out the content errors, the team name, the
// comparison around the agreement error, the marks with spoken words, the
// pronoun that does not fit and quite / quiet.

For three weeks Maya Torres had practiced free throws in her driveway every
evening after dinner, long after the streetlights had come on. Her coach, [ms.
Okafor -> Ms. Okafor | 1.3], had told the team that close games are often
decided at the free-throw line, and Maya believed her. Still, she had never
taken a shot that truly mattered in an important game.

On the last [friday -> Friday | 1.5] in February the Eastside Eagles played
the [riverside hawks -> Riverside Hawks | 1.10 | not at Beginning] for the
city championship. The gymnasium was packed with excited families holding
colorful homemade signs. Maya's grandparents sat in the front row, and her
older brother, Luis, had painted a blue eagle on each of his cheeks. The
referee, a tall woman with a silver whistle, tossed the ball high into the
air, and the game began.

It was close from the very first minute. [The Hawks [was -> were | 3.2] more
taller -> The Hawks ^ taller | 3.6 | not at Beginning], but the Eagles were
[quicker and -> quicker, and | 5.3] they passed the ball [good -> well | 3.7].
At halftime the score was tied at 21.

In the second half Maya's legs began to feel heavy and slow, and after she
missed two easy layups, the Hawks pulled ahead by four points. Ms. Okafor
called a time-out and gathered the worried players around her bench. "Forget
about the [misses." she -> misses," she | 5.12 | not at Beginning] said
firmly. "Just play the next [peace -> piece | 4.7] of the game."

With ten seconds remaining the Hawks led 46 to 45. Maya raced down the court
and drove toward the basket, but a defender reached in and knocked her arm.
The referee blew her whistle, which meant
that Maya would [shoots -> shoot | 3.9] two free throws with just one second
left on the clock.

The crowd grew [quite -> quiet | 4.8 | not at Beginning]. Maya [steps ->
stepped | 3.1] to the line and bounced the ball three times, exactly as she
did in her driveway. She bent her [knees took -> knees, took | 5.2] a deep
breath, and let the ball fly. It rolled slowly around the rim and finally
dropped in, and the game was tied at 46.

For the second shot Maya refused to think about the championship or the shiny
gold [trofy -> trophy | 6.5] waiting on the table beside the scorers. She
thought only about the hoop, the way she had every [morning -> evening | 2.6]
for three weeks. The ball left her fingertips, floated in a high arc, and
swished through the net. The gym went wild.

When the buzzer sounded, the scoreboard read 47 to [45 -> 46 | 2.1], and the
Eagles had won the championship! Maya's teammates lifted her onto [its -> their | 3.4 | not at Beginning]
shoulders, and Luis cheered so loudly and for so long that the paint on his
cheeks began to run.

"[i -> I | 1.6] knew you could do it," Ms. Okafor said afterward. "But you
didn't make those shots tonight, Maya. You made them in your driveway, one
evening at a time."
