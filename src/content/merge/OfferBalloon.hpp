/*
 * Declares access to the offer balloon's template, needing only its type's name.
 */
#pragma once

class MergeBubblePref_Balloon;

MergeBubblePref_Balloon& OfferBalloonTemplate();
