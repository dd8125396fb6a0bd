import { describe, expect, it } from 'vitest'
import { browserKind, joinTranscript, offersVoiceReview } from './speechRecognition'

describe('speech recognition support', () => {
  it.each([
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36', 'chrome', true],
    ['Mozilla/5.0 (Windows NT 10.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36 Edg/120.0', 'edge', false],
    // WebKitGTK passes as Safari; its missing recogniser is caught when recording starts.
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15', 'safari', true],
    ['Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0', 'other', false],
  ])('%s is %s', (ua, kind, offered) => {
    expect(browserKind(ua)).toBe(kind)
    expect(offersVoiceReview(ua)).toBe(offered)
  })

  it.each([
    [['今天', '很好'], '', '今天 很好'],
    [['今天'], '在', '今天 在'],
    [[], '在', '在'],
  ])('joins %j and %j as %j', (finals, interim, text) => {
    expect(joinTranscript(finals, interim)).toBe(text)
  })
})
