export declare function loadCatalog(): Promise<void>;
