// Plain record, todo and inbox text as HTML in which web addresses become labelled links.
// Everything that reaches the markup is escaped in full (labels come from the address itself, which
// users, agents and the AI write); callers still pass the result through the sanitiser.
const ESCAPES: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }
const ADDRESS = /https?:\/\/\S+/gi
const NOTION_PAGE = /^(.*)-[0-9a-f]{32}$/i
const NOTION_TITLE_MAX = 30

interface LinkLabel {
  icon: string
  label: string
}

type SiteRule = { hosts: string[]; label: (url: URL) => LinkLabel }

const fixed = (icon: string, label: string) => () => ({ icon, label })

function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => ESCAPES[c]!)
}

function decoded(text: string): string {
  try {
    return decodeURIComponent(text)
  } catch {
    return text
  }
}

function segments(url: URL): string[] {
  return url.pathname.split('/').filter((s) => s !== '')
}

function feishuLabel(url: URL): LinkLabel {
  const kinds: [string, string][] = [
    ['/docs/', '飞书文档'], ['/sheets/', '飞书表格'], ['/mindnotes/', '飞书思维笔记'],
    ['/base/', '飞书多维表格'], ['/wiki/', '飞书知识库'],
  ]
  const kind = kinds.find(([part]) => url.pathname.includes(part))
  return { icon: '📋', label: kind?.[1] ?? '飞书' }
}

function notionLabel(url: URL): LinkLabel {
  const last = segments(url).at(-1) ?? ''
  const page = NOTION_PAGE.exec(last)
  if (page) {
    const title = decoded(page[1]!.replace(/-/g, ' ')).trim()
    if (title !== '' && [...title].length <= NOTION_TITLE_MAX) return { icon: '📝', label: title }
  }
  return { icon: '📝', label: 'Notion' }
}

function yuqueLabel(url: URL): LinkLabel {
  const parts = segments(url)
  return { icon: '📖', label: parts.length >= 2 ? `语雀 - ${decoded(parts.at(-1)!)}` : '语雀' }
}

const codeHost = (site: string) => (url: URL): LinkLabel => {
  const [owner, repo] = segments(url)
  return { icon: '💻', label: owner && repo ? `${decoded(owner)}/${decoded(repo)}` : site }
}

const SITES: SiteRule[] = [
  { hosts: ['feishu.cn', 'larksuite.com'], label: feishuLabel },
  { hosts: ['notion.so', 'notion.site'], label: notionLabel },
  { hosts: ['yuque.com'], label: yuqueLabel },
  { hosts: ['bilibili.com', 'b23.tv'], label: fixed('🎬', 'Bilibili') },
  { hosts: ['youtube.com', 'youtu.be'], label: fixed('▶️', 'YouTube') },
  { hosts: ['github.com'], label: codeHost('GitHub') },
  { hosts: ['gitlab.com'], label: codeHost('GitLab') },
  { hosts: ['gitee.com'], label: codeHost('Gitee') },
  { hosts: ['zhihu.com'], label: fixed('📚', '知乎') },
  { hosts: ['juejin.cn', 'juejin.im'], label: fixed('💎', '掘金') },
  { hosts: ['medium.com'], label: fixed('✍️', 'Medium') },
  { hosts: ['twitter.com', 'x.com'], label: fixed('🐦', 'Twitter') },
  { hosts: ['weibo.com', 'weibo.cn'], label: fixed('📱', '微博') },
  { hosts: ['baidu.com'], label: fixed('🔍', '百度') },
  { hosts: ['google.com'], label: fixed('🔍', 'Google') },
]

// A site's own host or any of its sub-domains; a look-alike such as "github.com.example" is not the site.
function onHost(host: string, domain: string): boolean {
  return host === domain || host.endsWith(`.${domain}`)
}

export function linkLabel(address: string): LinkLabel {
  let url: URL
  try {
    url = new URL(address)
  } catch {
    return { icon: '🔗', label: '链接' }
  }
  const host = url.hostname.toLowerCase()
  const site = SITES.find((s) => s.hosts.some((domain) => onHost(host, domain)))
  return site ? site.label(url) : { icon: '🔗', label: host || '链接' }
}

function anchor(address: string): string {
  const { icon, label } = linkLabel(address)
  const attr = escapeHtml(address)
  return (
    `<a href="${attr}" title="${attr}" target="_blank" rel="noopener noreferrer" class="content-link">` +
    `${escapeHtml(icon)} ${escapeHtml(label)}</a>`
  )
}

export function formatContentLinks(text: string | null | undefined): string {
  const source = text ?? ''
  let html = ''
  let from = 0
  for (const match of source.matchAll(ADDRESS)) {
    html += escapeHtml(source.slice(from, match.index)) + anchor(match[0])
    from = match.index + match[0].length
  }
  return html + escapeHtml(source.slice(from))
}
