Title: The Understudy, a Play in One Scene
Picture: Backstage: Wren in a green cape, Julian on the stool by the stage door, and a clock at ten minutes to seven.
Words: Wren Julian Ada Fairview Pebble
// Story 21 of 30: a short play. Twenty errors; the Beginning version leaves out
// the content errors, the title of the musical, the capital that does not
// belong, lend / borrow, the small word left out, the opening word
// without its comma and the list with a part of another form.

(The scene takes place backstage at [fairview middle school -> Fairview Middle
School | 1.4] at ten minutes to seven, shortly before the curtain rises on the
opening night of [the pirates of pebble cove -> The Pirates of Pebble Cove |
1.8 | not at Beginning], the school's spring musical. Racks of colorful
costumes and painted scenery line the back wall beneath a tall wooden ladder,
and the distant murmur of the audience can be heard through the heavy curtain.
Julian, who plays the pirate captain, sits miserably on a stool beside the
stage door with a wool scarf wrapped around his throat. Ada, the stage
manager, hurries in with a clipboard and a headset, followed by Wren, the
understudy, who is wearing a long green cape.)

Ada: Julian, the curtain goes up at seven o'clock, the auditorium is
completely full, and your grandparents drove four hours to see you tonight.
Please tell me that you can still speak, at least a little.

Julian: (in a faint, scratchy whisper) I woke up this morning, and my voice
had completely disappeared. I [tryed -> tried | 6x.3] honey, I tried hot tea
with lemon, and I even tried singing quietly in the shower, but nothing
worked.

Ada: In that case we have no choice at all. (She turns around to face the understudy.)
[Wren you -> Wren, you | 5.5] are going to be the captain tonight, whether you
feel prepared or not.

Wren: I have only rehearsed the part in an empty auditorium, with nobody
watching except the custodian. I have never even [scene -> seen | 4.7] the
captain's costume up close, and my knees are already shaking so badly that I
can hardly stand.

Julian: (whispering hoarsely) You're the only person in the
entire cast [whom -> who | 4.11] knows every line of the script. Everybody
knows that you memorized my songs faster than I did, and you sing them
better, too.

Wren: Practicing the lines alone in my bedroom is completely different from
performing them in front [the -> of the | 3.11 | not at Beginning] whole
school. What if I forget the words in the middle of the storm scene, when the
thunder is crashing and everyone is staring at me?

Ada: I have no [dout -> doubt | 6.3] that you will be wonderful. You have a
strong voice, a good memory, and [being very brave -> plenty of courage |
3.13 | not at Beginning]. If you forget
a line, look up at the [cieling -> ceiling | 6.2] and count slowly to three.
[Him and me -> He and I | 3.3] will be standing right here behind the curtain
with the script, and one of us will whisper the line to you before anybody in
the audience notices.

(Ada climbs halfway up the ladder and carefully lifts a golden [Crown -> crown
| 1.11 | not at Beginning] down from the highest shelf.)

Ada: The captain never steps onto the stage without this, so guard it with
your life until the final bow. It is a little too large for your head, which
means that you should tilt your head back slightly whenever you bow.

Wren: (taking the crown in both hands) Could I [lend -> borrow | 4.10 | not at
Beginning] your scarf as well, Julian? I have a feeling that the captain would
look braver and more mysterious with a scarf around his neck.

Julian: (unwinding it and handing it over) Take it, because it certainly has
not done anything to improve my voice.

Ada: (pressing her headset against her ear) That was the conductor. The band
will begin the overture at [eight -> seven | 2.6] o'clock exactly, so [youve
-> you've | 5.8] still got a few minutes to warm up your voice. [Are you
ready. -> Are you ready? | 5.1]

Wren: No, but I will be ready by the time the band finishes the overture. (She
takes a deep breath and fastens the [red -> green | 2.2] cape at her neck.) I
[knowed -> knew | 3x.1] that this might happen someday, but I never imagined
that it would happen on opening night, in front of my whole family.

Julian: (rising slowly from the stool beside the [back wall -> stage door | 2.5])
You are going to be a far more convincing captain than I ever was, and someday
I will tell everyone that I knew you before you were famous.

Ada: [Yes she -> Yes, she | 5.4 | not at Beginning] is, and the audience will
remember this performance for a very long time.

(The house lights dim, and the enormous audience gradually falls silent. Wren
straightens the crown, squares her shoulders, and walks out into the bright
light as the band begins to play.)
