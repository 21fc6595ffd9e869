#pragma once

/// Puts a page of candies on every menu board of the loaded templates and slides it in, so that the sample shows
/// the board as a customer's order does. Boards need the content's item catalogue.
void FillSampleMenuBoards();
