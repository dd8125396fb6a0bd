export interface PageMeta {
  title: string
  description: string
}

const SITE_TITLE = 'Velquora 溪笺'

const indexedPages: Record<string, PageMeta> = {
  '/': {
    title: 'Velquora 溪笺｜时间记录、待办清单与日记复盘',
    description:
      '用 Velquora 溪笺记录时间、安排待办清单，写下日记与每日复盘。支持一句话记录、专注计时、标签分析与多端使用，让今天的行动与回顾连在一起。',
  },
  '/login': {
    title: '登录或注册｜Velquora 溪笺',
    description: '登录或注册 Velquora 溪笺，继续你的时间记录、待办清单与日记复盘。',
  },
  '/help': {
    title: '帮助与教程｜Velquora 溪笺',
    description: '查阅 Velquora 溪笺的时间记录、待办、印记、多端使用教程与更新日志。',
  },
  '/guide': {
    title: '新手指南｜Velquora 溪笺',
    description: '从第一段时间记录开始，了解 Velquora 溪笺的记录、待办与复盘流程。',
  },
}

const otherPages: PageMeta = { title: SITE_TITLE, description: '登录 Velquora 溪笺，访问自己的工作区。' }

export function pathKey(path: string): string {
  return path.toLowerCase().replace(/\/+$/, '') || '/'
}

export interface ResolvedPageMeta extends PageMeta {
  robots: string
  canonical: string | null
}

export function pageMetaFor(path: string, siteOrigin: string): ResolvedPageMeta {
  const key = pathKey(path)
  const indexed = Object.hasOwn(indexedPages, key) ? indexedPages[key] : undefined
  return indexed
    ? { ...indexed, robots: 'index,follow', canonical: `${siteOrigin}${key}` }
    : { ...otherPages, robots: 'noindex,follow', canonical: null }
}

function metaElement(doc: Document, attribute: 'name' | 'property', value: string): HTMLMetaElement {
  let meta = doc.head.querySelector<HTMLMetaElement>(`meta[${attribute}="${value}"]`)
  if (!meta) {
    meta = doc.createElement('meta')
    meta.setAttribute(attribute, value)
    doc.head.appendChild(meta)
  }
  return meta
}

/** Rewrites the title and search metadata of the document for the page at `path`. */
export function applyPageMeta(doc: Document, path: string, siteOrigin: string): void {
  const meta = pageMetaFor(path, siteOrigin)
  doc.title = meta.title
  metaElement(doc, 'name', 'description').content = meta.description
  metaElement(doc, 'name', 'robots').content = meta.robots
  metaElement(doc, 'property', 'og:title').content = meta.title
  metaElement(doc, 'property', 'og:description').content = meta.description

  const [canonical, ...extra] = doc.head.querySelectorAll<HTMLLinkElement>('link[rel="canonical"]')
  extra.forEach((link) => link.remove())
  if (meta.canonical) {
    let link = canonical
    if (!link) {
      link = doc.createElement('link')
      link.rel = 'canonical'
      doc.head.appendChild(link)
    }
    link.href = meta.canonical
    metaElement(doc, 'property', 'og:url').content = meta.canonical
  } else {
    canonical?.remove()
    doc.head.querySelector('meta[property="og:url"]')?.remove()
  }
}
