import { describe, expect, it } from 'vitest'
import { createI18n } from 'vue-i18n'
import { escapeHtml, htmlMessage } from './htmlMessage'

const { t } = createI18n({
  legacy: false,
  locale: 'zh',
  warnHtmlMessage: false,
  messages: { zh: { memo: { tagHint: '输入 <i class="bi bi-hash"></i> 添加标签 <b>{tag}</b>，共 {minutes} 分钟' } } },
}).global

describe('htmlMessage', () => {
  it('keeps the catalogue markup and escapes the values filled in', () => {
    expect(htmlMessage('memo.tagHint', { tag: '<img src=x onerror=alert(1)>', minutes: 25 }, t)).toBe(
      '输入 <i class="bi bi-hash"></i> 添加标签 <b>&lt;img src=x onerror=alert(1)&gt;</b>，共 25 分钟',
    )
  })

  it('escapes quotes so a value cannot leave an attribute', () => {
    expect(escapeHtml(`"a" & 'b'`)).toBe('&quot;a&quot; &amp; &#39;b&#39;')
  })
})
